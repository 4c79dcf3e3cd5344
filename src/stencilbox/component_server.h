// The control library as an in-process component server. The program
// loads the library at run time, resolves the exported C functions below
// and asks DllGetClassObject for the class factory of "StencilBoxCtl.StencilBox".
//
// Registration is a small record of our own: a text file
// "<folder>/StencilBoxCtl.StencilBox.component" holding the lines
//   progid=StencilBoxCtl.StencilBox
//   library=<absolute path of the library>
// The folder defaults to "$XDG_DATA_HOME/Brindle Software/components".
#pragma once

#include <QWidget>

#include "stencilbox_export.h"

namespace stencilbox {

// Results of the entry points.
enum ServerResult : int {
  kOk = 0,                  // done; for DllCanUnloadNow: the library may be unloaded
  kFalse = 1,               // DllCanUnloadNow: controls are still alive
  kClassNotAvailable = -1,  // DllGetClassObject: no such class here
  kBadPointer = -2,         // a required pointer argument is null
  kCannotWrite = -3,        // the registration record could not be written or removed
};

// What DllGetClassObject hands out: makes controls.
class ClassFactory {
 public:
  virtual ~ClassFactory() = default;
  virtual const char* progId() const = 0;
  // A new StencilBox (as its QWidget) owned by `parent`.
  virtual QWidget* createInstance(QWidget* parent) = 0;
};

inline constexpr const char* kRecordSuffix = ".component";

}  // namespace stencilbox

extern "C" {
// Writes the registration record into `recordFolder` (null: the default folder).
STENCILBOX_EXPORT int DllRegisterServer(const char* recordFolder);
// Removes the registration record; an absent record is not an error.
STENCILBOX_EXPORT int DllUnregisterServer(const char* recordFolder);
// Gives the class factory for `progId` through `factory` (not to be deleted).
STENCILBOX_EXPORT int DllGetClassObject(const char* progId, void** factory);
// kOk when no control of this library is alive, else kFalse.
STENCILBOX_EXPORT int DllCanUnloadNow();
}
