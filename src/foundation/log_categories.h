#pragma once

#include <QLoggingCategory>

// The debug log, one category per area ("orvanti.<area>"); failures go out as warnings.
Q_DECLARE_LOGGING_CATEGORY(lcFoundation)
Q_DECLARE_LOGGING_CATEGORY(lcData)
Q_DECLARE_LOGGING_CATEGORY(lcDomain)
Q_DECLARE_LOGGING_CATEGORY(lcUi)
// Reminder planning and delivery, the desktop's notification service included.
Q_DECLARE_LOGGING_CATEGORY(lcReminders)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
