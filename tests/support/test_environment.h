#pragma once

// The environment every test program sets for itself before Qt starts, so a test binary run by hand
// gives the same results as under ctest. Include this from the program's main file only.

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

// Qt keeps a few caches until the process ends (glyphs, textures); the sanitizer build looks for
// memory errors, not for those.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "detect_leaks=0";
}

namespace test_support {

// Berlin time, whose daylight-saving changes the date tests rely on; the offscreen platform and
// UTF-8 unless the caller chose otherwise; English (screenshots of a test run need another platform).
inline void setTestEnvironment()
{
    qputenv("TZ", QByteArrayLiteral("Europe/Berlin"));
    ::tzset();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    if (qEnvironmentVariableIsEmpty("LANG"))
        qputenv("LANG", QByteArrayLiteral("C.UTF-8"));
    // English texts, whatever the language of the shell; the programs a test starts inherit it.
    qputenv("LANGUAGE", QByteArrayLiteral("en"));
}

} // namespace test_support
