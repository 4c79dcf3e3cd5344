/*
 * Follows the control library as a host program uses it: load it, get a factory by its name, make
 * a control and ask whether the library may be unloaded. It also writes and removes the
 * registration record in a temporary folder, and checks the answers to bad arguments.
 */
#include "component_server.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "control_library.h"
#include "stencil_box.h"

using namespace stencilbox;

TEST(ComponentServer, ProgramLoadsTheLibraryAndMakesControlsThroughItsFactory) {
  ControlLibrary library;
  ASSERT_TRUE(library.load(STENCILBOX_LIBRARY)) << qPrintable(library.errorString());
  ClassFactory* factory = library.factory("StencilBoxCtl.StencilBox");
  ASSERT_NE(factory, nullptr);
  EXPECT_STREQ(factory->progId(), "StencilBoxCtl.StencilBox");
  EXPECT_EQ(library.factory("StencilBoxCtl.Other"), nullptr);

  // The answer follows the living controls: yes before the first, no while one exists, yes again
  // after the delete.
  EXPECT_TRUE(library.canUnloadNow());
  QWidget form;
  QWidget* control = factory->createInstance(&form);
  ASSERT_NE(qobject_cast<StencilBox*>(control), nullptr);
  EXPECT_EQ(control->parentWidget(), &form);
  EXPECT_FALSE(library.canUnloadNow());
  delete control;
  EXPECT_TRUE(library.canUnloadNow());
}

TEST(ComponentServer, RegistrationRecordNamesTheLibrary) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The converted path is kept in a variable because constData() points into it and the calls
  // below use that pointer.
  const QByteArray path = folder.path().toLocal8Bit();
  EXPECT_TRUE(ControlLibrary::registeredLibrary("StencilBoxCtl.StencilBox", folder.path()).isEmpty());

  ASSERT_EQ(DllRegisterServer(path.constData()), kOk);
  const QString library = ControlLibrary::registeredLibrary("StencilBoxCtl.StencilBox", folder.path());
  EXPECT_TRUE(library.endsWith("libStencilBoxCtl.so")) << qPrintable(library);
  ControlLibrary loaded;
  EXPECT_TRUE(loaded.load(library));

  ASSERT_EQ(DllUnregisterServer(path.constData()), kOk);
  EXPECT_TRUE(ControlLibrary::registeredLibrary("StencilBoxCtl.StencilBox", folder.path()).isEmpty());
  // Removing a record that is already gone also counts as success.
  EXPECT_EQ(DllUnregisterServer(path.constData()), kOk);
}

TEST(ComponentServer, BadArgumentsAreRefused) {
  EXPECT_EQ(DllGetClassObject("StencilBoxCtl.StencilBox", nullptr), kBadPointer);
  // Starting from a pointer that is not null shows that the refused call itself clears the result.
  void* factory = reinterpret_cast<void*>(1);
  EXPECT_EQ(DllGetClassObject(nullptr, &factory), kClassNotAvailable);
  EXPECT_EQ(factory, nullptr);
  ControlLibrary missing;
  EXPECT_FALSE(missing.load("/nonexistent/libStencilBoxCtl.so"));
  EXPECT_EQ(missing.factory("StencilBoxCtl.StencilBox"), nullptr);
}
