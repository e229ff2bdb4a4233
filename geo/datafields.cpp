// Field tables of versioned data-file records; see datafields.h.
#include "geo/datafields.h"

#include "mutools/datafile.h"

#include <cmath>
#include <cstring>

namespace {

const void *at(const void *object, const DataField &f)
{
    return static_cast<const char *>(object) + f.offset;
}

void *at(void *object, const DataField &f)
{
    return static_cast<char *>(object) + f.offset;
}

}  // namespace

int Write_Data_Fields(const void *object, const DataField *fields, int first, int last)
{
    for (int i = first; i < last; ++i)
        if (Write_Data_Value(at(object, fields[i]), fields[i].type) != 0)
            return 1;
    return 0;
}

// Each value goes into a local variable first and is stored only after a successful read. Any type
// other than 'i' and 't' is read as a double.
int Read_Data_Field(void *object, const DataField &f)
{
    if (f.type == 'i') {
        int v = 0;
        if (Read_Data_Value(&v, 'i', f.since, f.defaultValue) != 0)
            return 1;
        *static_cast<int *>(at(object, f)) = v;
        return 0;
    }
    if (f.type == 't') {
        char text[DATA_TEXT_SIZE] = {};
        // A size of 0 is refused here because size - 1 below would wrap round to a huge unsigned
        // length.
        if (f.size == 0 || Read_Data_Value(text, 't', f.since, 0.0) != 0)
            return 1;
        char *destination = static_cast<char *>(at(object, f));
        // strncpy adds no terminator when the text fills the space, hence the explicit last byte;
        // a size of 21 keeps 20 characters.
        std::strncpy(destination, text, f.size - 1);
        destination[f.size - 1] = '\0';
        return 0;
    }
    double v = 0.0;
    if (Read_Data_Value(&v, 'd', f.since, f.defaultValue) != 0 || !std::isfinite(v))
        return 1;
    *static_cast<double *>(at(object, f)) = v;
    return 0;
}

// Fields before the failing one keep their new values, so the object may be partly updated.
int Read_Data_Fields(void *object, const DataField *fields, int count)
{
    for (int i = 0; i < count; ++i)
        if (Read_Data_Field(object, fields[i]) != 0)
            return 1;
    return 0;
}
