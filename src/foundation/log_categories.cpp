/*
 * Defines the categories declared in the header, with the names that logging rules match.
 */
#include "foundation/log_categories.h"

Q_LOGGING_CATEGORY(lcFoundation, "orvanti.foundation")
Q_LOGGING_CATEGORY(lcData, "orvanti.data")
Q_LOGGING_CATEGORY(lcDomain, "orvanti.domain")
Q_LOGGING_CATEGORY(lcUi, "orvanti.ui")
Q_LOGGING_CATEGORY(lcReminders, "orvanti.reminders")
Q_LOGGING_CATEGORY(lcApp, "orvanti.app")
