// Field tables of versioned data-file records: each stored value of a record with its place,
// type, the data version from which it is stored and the value an older file gives it. The
// geotechnics records are written and read through these tables (mutools/datafile.h).
#pragma once

#include <cstddef>

struct DataField {
    size_t offset;
    char type;            // 'd' double, 'i' int, 't' text
    double since;         // 0.0: always stored
    double defaultValue;  // for 'd' and 'i'
    size_t size = 0;      // 't': bytes of the destination (the text is cut to size - 1)
};

#define DATA_D(T, f) {offsetof(T, f), 'd', 0.0, 0.0}
#define DATA_I(T, f) {offsetof(T, f), 'i', 0.0, 0.0}
#define DATA_T(T, f) {offsetof(T, f), 't', 0.0, 0.0, sizeof(T::f)}
#define DATA_DS(T, f, since, def) {offsetof(T, f), 'd', since, def}
#define DATA_IS(T, f, since, def) {offsetof(T, f), 'i', since, def}

template <size_t N>
constexpr int Data_Field_Count(const DataField (&)[N])
{
    return static_cast<int>(N);
}

// Writes the fields first..last-1 of the object; 1 at the first failure.
int Write_Data_Fields(const void *object, const DataField *fields, int first, int last);
// Reads one value into the object; a double that is not a finite number counts as unreadable.
// A failed value keeps what the object held.
int Read_Data_Field(void *object, const DataField &field);
// Reads the fields in order; 1 at the first failure.
int Read_Data_Fields(void *object, const DataField *fields, int count);
