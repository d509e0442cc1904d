// QOR_RESERVED(n) stands for n operations of an interface that the applet never calls. They keep the
// operations behind them in their places.
#pragma once

#include "framework/Win32.h"

// clang-format off
#define QOR_RESERVED(count)           QOR_RESERVED_AT(count, __LINE__)
#define QOR_RESERVED_AT(count, line)  QOR_RESERVED_AS(count, line)
#define QOR_RESERVED_AS(count, line)  QOR_PLACES_##count(Reserved##line)

#define QOR_PLACES_1(name)  virtual HRESULT STDMETHODCALLTYPE name() { return E_NOTIMPL; }
#define QOR_PLACES_2(name)  QOR_PLACES_1(name##a) QOR_PLACES_1(name##b)
#define QOR_PLACES_3(name)  QOR_PLACES_2(name##a) QOR_PLACES_1(name##b)
#define QOR_PLACES_4(name)  QOR_PLACES_2(name##a) QOR_PLACES_2(name##b)
#define QOR_PLACES_5(name)  QOR_PLACES_4(name##a) QOR_PLACES_1(name##b)
#define QOR_PLACES_6(name)  QOR_PLACES_4(name##a) QOR_PLACES_2(name##b)
#define QOR_PLACES_7(name)  QOR_PLACES_4(name##a) QOR_PLACES_3(name##b)
#define QOR_PLACES_8(name)  QOR_PLACES_4(name##a) QOR_PLACES_4(name##b)
#define QOR_PLACES_9(name)  QOR_PLACES_8(name##a) QOR_PLACES_1(name##b)
#define QOR_PLACES_11(name) QOR_PLACES_8(name##a) QOR_PLACES_3(name##b)
#define QOR_PLACES_18(name) QOR_PLACES_9(name##a) QOR_PLACES_9(name##b)
// clang-format on
