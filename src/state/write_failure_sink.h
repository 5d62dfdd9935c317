#pragma once

#include "state/container.h"

#include <exception>
#include <memory>

namespace state {

// Where failures of what the user asked to store go: the shell shows each as a short message. Without
// one (tests, tools without a window) a failure is only logged.
class WriteFailureSink {
public:
    virtual ~WriteFailureSink() = default;
    // A write the user started failed; nothing of it is taken as stored.
    virtual void writeFailed(const std::exception_ptr& error) = 0;
    // The data file could not be opened (or upgraded): every read and write of this run fails.
    virtual void openFailed(const std::exception_ptr& error) = 0;
};

inline const Provider<std::shared_ptr<WriteFailureSink>> writeFailureSinkProvider{
    [](Ref&) { return std::shared_ptr<WriteFailureSink>(); }};

// Tells the run's sink that a write failed. A cancellation (the screen or the run went away first) is
// no failure of the write and is not reported; neither is anything once `container` is gone.
void reportWriteFailure(Container* container, const std::exception_ptr& error);

} // namespace state
