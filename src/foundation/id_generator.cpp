/*
 * Makes ids from Qt's random UUIDs, without braces, in lower case.
 */
#include "foundation/id_generator.h"

#include <QUuid>

QString UuidGenerator::newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}
