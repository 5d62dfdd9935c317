/*
 * Turns a stored exception into text by rethrowing it and letting its type choose the message.
 */
#include "state/async_value.h"

#include "foundation/translated_texts.h"

namespace state {

QString errorText(const std::exception_ptr& error)
{
    // Rethrowing a null exception_ptr is undefined behaviour.
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const AppError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return ShellTexts::tr("unknown error");
    }
}

} // namespace state
