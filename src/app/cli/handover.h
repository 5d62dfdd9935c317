#pragma once

#include "app/single_instance.h"

class AppServices;

namespace cli {

// Runs a command line another start handed over (`import FILE… [--space CODE]`, confirmed there) on the
// running app's data through its own database object, so every screen shows the result at once.
void runHandedOver(const QStringList& arguments, AppServices& services,
                   const SingleInstance::CommandReply& reply);

} // namespace cli
