#pragma once

#include "app/single_instance.h"

class AppServices;

namespace cli {

// Runs a command line another start handed over on the running app's data, through its own database
// object: `preview FILE… [--space CODE]` answers the import's summary, `import …` (confirmed there)
// imports, and every screen shows the result at once.
void runHandedOver(const QStringList& arguments, AppServices& services,
                   const SingleInstance::CommandReply& reply);

} // namespace cli
