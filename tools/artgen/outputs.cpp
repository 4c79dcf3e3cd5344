#include "outputs.h"

#include <QFile>
#include <cstdio>
#include <functional>
#include <vector>

#include "card_sheet.h"
#include "layout.h"
#include "paint_kit.h"
#include "textures.h"

namespace artgen {
namespace {

struct Output {
  QString name;
  std::function<bool(const QString& path)> write;
};

std::function<bool(const QString&)> png(std::function<QImage()> render) {
  return [render](const QString& path) { return savePicture(render(), path, "PNG"); };
}

std::vector<Output> outputs() {
  std::vector<Output> all;
  for (const CardSetLayout& set : kCardSets) {
    for (Design design : kDesigns) {
      all.push_back({QString::fromStdString(cardSheetName(set, design)),
                     png([&set, design] { return renderCardSheet(set, design); })});
    }
  }
  all.push_back({"5.crd", png(renderTextureSheet)});
  return all;
}

}  // namespace

QStringList outputNames() {
  QStringList names;
  for (const Output& o : outputs()) names << o.name;
  return names;
}

bool writeAllOutputs(const QString& folder) {
  bool ok = true;
  for (const Output& o : outputs()) {
    if (!o.write(folder + "/" + o.name)) ok = false;
  }
  return ok;
}

}  // namespace artgen
