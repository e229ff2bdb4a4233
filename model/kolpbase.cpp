// Conventions of the element records: name fields and element numbers.
#include "model/kolpbase.h"

#include "model/kolpdata.h"
#include "platform/text/dostext.h"

#include <cstdio>
#include <cstdlib>

void writeElementName(char *field, std::size_t size, const char *base, int number)
{
    if (field == nullptr || size == 0)
        return;
    if (number < 0)
        std::snprintf(field, size, "%s", base ? base : "");
    else
        std::snprintf(field, size, "%s %d", base ? base : "", number);
}

void setDosName(char *field, std::size_t size, const QString &text)
{
    if (field == nullptr || size == 0)
        return;
    char *dos = toDosText(text);
    std::snprintf(field, size, "%s", dos ? dos : "");
    std::free(dos);
}

int nextElementId()
{
    return ++meba95_data.lastId;
}
