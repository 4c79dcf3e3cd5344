// Where a control keeps its properties between runs: a named value store
// that leaves out every value equal to its default.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "stencilbox_export.h"

namespace stencilbox {

class STENCILBOX_EXPORT PropertyStore {
 public:
  virtual ~PropertyStore();
  // The stored value, or `defaultValue` when none is stored.
  virtual QVariant readProperty(const QString& name, const QVariant& defaultValue) const = 0;
  // Stores the value; a value equal to `defaultValue` is not written (and
  // one stored before under that name is dropped).
  virtual void writeProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) = 0;
};

// A store in memory, e.g. for a window's layout kept as one record.
class STENCILBOX_EXPORT MemoryPropertyStore : public PropertyStore {
 public:
  QVariant readProperty(const QString& name, const QVariant& defaultValue) const override;
  void writeProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) override;

  bool contains(const QString& name) const { return values_.contains(name); }
  const QVariantMap& values() const { return values_; }

 private:
  QVariantMap values_;
};

}  // namespace stencilbox
