#pragma once

#include <QtCore/qglobal.h>

// Only classes marked with this macro leave the library; everything else
// keeps the default hidden visibility.
#if defined(BRENLOW_LIBRARY)
#define BRENLOW_EXPORT Q_DECL_EXPORT
#else
#define BRENLOW_EXPORT Q_DECL_IMPORT
#endif
