/*
 * Keeps named values in a map and leaves out those equal to their default, so readers must pass
 * the default used for writing.
 */
#include "property_store.h"

namespace stencilbox {

PropertyStore::~PropertyStore() = default;

QVariant MemoryPropertyStore::readProperty(const QString& name, const QVariant& defaultValue) const {
  return values_.value(name, defaultValue);
}

void MemoryPropertyStore::writeProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) {
  if (value == defaultValue) {
    values_.remove(name);
  } else {
    values_.insert(name, value);
  }
}

}  // namespace stencilbox
