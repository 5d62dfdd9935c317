/*
 * Defines the lcData category; logging rules filter its messages as "orvanti.data".
 */
#include "data/data_logging.h"

Q_LOGGING_CATEGORY(lcData, "orvanti.data")
