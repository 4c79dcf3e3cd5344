/*
 * Carries an unfinished series from one run to the next through a file in the data folder. At the
 * start its record goes to the program flow; at the end the driver's series code does the keeping,
 * and a failure it returns is shown in a box.
 */
#include "app/series_keeping.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstring>

#include "driver/series.h"
#include "storage/data_folder.h"
#include "storage/series_file.h"

namespace skat::app {

void offerKeptSeries(ProgramFlow& flow, const std::string& dataFolder) {
  const std::string path = withTrailingSlash(dataFolder) + kKeptSeriesFile;
  const KeptSeriesRead kept = readKeptSeries(path);
  if (kept.record) flow.offerKeptSeries(*kept.record, path);
  if (!kept.problem) return;
  // The text is translated when the notice is called, from its own copies of path and problem. One
  // arg call fills both places, so a "%2" inside the path stays as it is.
  flow.addStartUpNotice([path, problem = *kept.problem] {
    return QCoreApplication::translate("Skat",
                                       "The game you left unfinished last time cannot be continued: the file %1 is "
                                       "damaged (%2). A new game starts.")
        .arg(QString::fromStdString(path), QString::fromStdString(problem));
  });
  removeKeptSeries(path);
}

void keepSeries(const Driver& driver, RandomSource& random) {
  const auto failure = keepSeriesAtEnd(driver, random);
  if (!failure) return;
  QMessageBox::warning(nullptr, QStringLiteral("Skat from Brindle"),
                       QCoreApplication::translate("Skat", "Your unfinished game could not be kept for next time (%1).")
                           .arg(QString::fromLocal8Bit(std::strerror(failure->number))));
}

}  // namespace skat::app
