/*
 * Logs a failed write and passes it on to the sink of the container, if there is one.
 */
#include "state/write_failure_sink.h"

#include "foundation/errors.h"
#include "foundation/log_categories.h"

namespace state {

void reportWriteFailure(Container* container, const std::exception_ptr& error)
{
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const CanceledError&) {
        return;
    } catch (const std::exception& e) {
        qCWarning(lcDomain).noquote() << "A write failed:" << e.what();
    } catch (...) {
        qCWarning(lcDomain).noquote() << "A write failed";
    }
    // Checked after the logging, so a failure leaves its warning even when the container is gone.
    if (!container || container->isDisposed())
        return;
    if (const auto sink = container->read(writeFailureSinkProvider))
        sink->writeFailed(error);
}

} // namespace state
