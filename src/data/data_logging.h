#pragma once

#include <QLoggingCategory>

// Diagnostics of the storage layer (repositories and the database).
Q_DECLARE_LOGGING_CATEGORY(lcData)
