/*
 * Keeps one list of file names with the functions that produce them, and uses it both to name the
 * files and to write them. outputs() just builds the list; a picture is rendered when its write
 * function runs, so outputNames costs no drawing. A new file needs an entry in outputs() and a
 * matching kArtworkFileCount, which writeAllOutputs checks.
 */
#include "outputs.h"

#include <QFile>
#include <cstdio>
#include <functional>
#include <vector>

#include "card_sheet.h"
#include "layout.h"
#include "markers.h"
#include "menu_pictures.h"
#include "paint_kit.h"
#include "score_tables.h"
#include "scroll.h"
#include "table_pictures.h"
#include "textures.h"

namespace artgen {
namespace {

struct Output {
  QString name;
  std::function<bool(const QString& path)> write;
};

// PNG is given explicitly because names such as 4.crd do not tell the writer the format.
std::function<bool(const QString&)> png(std::function<QImage()> render) {
  return [render](const QString& path) { return savePicture(render(), path, "PNG"); };
}

std::vector<Output> outputs() {
  std::vector<Output> all;
  for (const CardSetLayout& set : kCardSets) {
    for (Design design : kDesigns) {
      // set refers to an element of kCardSets, so the captured reference stays good after the
      // loop; design is a loop variable and must be copied.
      all.push_back({QString::fromStdString(cardSheetName(set, design)),
                     png([&set, design] { return renderCardSheet(set, design); })});
    }
  }
  all.push_back({"4.crd", png(renderMarkerSheet)});
  all.push_back({"5.crd", png(renderTextureSheet)});
  for (int i = 0; i < 4; ++i) {
    // Odd i is German and i / 2 is the variant: 52.crd is variant 1, not German.
    const bool german = i % 2 == 1;
    const int variant = i / 2;
    all.push_back({QString("5%1.crd").arg(i), png([german, variant] { return renderScoreTable(german, variant); })});
  }
  all.push_back({"7.crd", [](const QString& path) {
                   QFile file(path);
                   if (!file.open(QIODevice::WriteOnly) || file.write(scrollOutlineFile()) < 0) {
                     std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
                     return false;
                   }
                   return true;
                 }});
  all.push_back({"BACKGRND.BMP", [](const QString& path) { return savePicture(renderMenuBackground(), path, "BMP"); }});
  all.push_back({"splash.png", png(renderSplash)});
  all.push_back({"skat.png", png(renderIcon)});
  all.push_back({"scroll-top.png", png([] { return renderScrollRoller(true); })});
  all.push_back({"scroll-paper.png", png(renderScrollPaper)});
  all.push_back({"scroll-bottom.png", png([] { return renderScrollRoller(false); })});
  all.push_back({"scorecard.png", png(renderScoreCard)});
  all.push_back({"endofhand.png", png([] { return renderEndOfHand("end of hand"); })});
  all.push_back({"endofhand-de.png", png([] { return renderEndOfHand("Ende des Spiels"); })});
  for (const CardSetLayout& set : kCardSets) {
    all.push_back({QString("pocket-%1.png").arg(set.name), png([&set] { return renderPocket(set); })});
  }
  all.push_back({"acceptupto.png", png(renderAcceptUpTo)});
  all.push_back({"saveload.png", png(renderSaveLoad)});
  all.push_back({"scoretable-close.png", png(renderCloseCross)});
  return all;
}

}  // namespace

QStringList outputNames() {
  QStringList names;
  for (const Output& o : outputs()) names << o.name;
  return names;
}

bool writeAllOutputs(const QString& folder) {
  const std::vector<Output> all = outputs();
  // Checked before the first write, so a wrong count leaves the folder as it was.
  if (int(all.size()) != kArtworkFileCount) {
    std::fprintf(stderr, "artgen: %d files listed but kArtworkFileCount says %d\n", int(all.size()), kArtworkFileCount);
    return false;
  }
  bool ok = true;
  for (const Output& o : all) {
    // Goes on after a failure, so one run reports each file that cannot be written.
    if (!o.write(folder + "/" + o.name)) ok = false;
  }
  return ok;
}

}  // namespace artgen
