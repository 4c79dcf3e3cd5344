// Symbols of the StencilBoxCtl library that the program may use.
#pragma once

#include <QtCore/qglobal.h>

#if defined(STENCILBOX_BUILDING)
#define STENCILBOX_EXPORT Q_DECL_EXPORT
#else
#define STENCILBOX_EXPORT Q_DECL_IMPORT
#endif
