// Conventions shared by every element record of the project: fixed 8-bit name fields of 100
// bytes (at most 99 characters), default names with or without a display number, and element
// numbers drawn from the project's counter.
#pragma once

#include <QString>

#include <cstddef>

enum {
    KOLP_NAME_SIZE = 100,    // name fields of the element records
    KOLP_PROFILE_SIZE = 40   // steel profile name of a beam
};

// Writes the default name: base alone for a number below 0, else "base number". base is 8-bit
// text; the name is cut to size-1 bytes.
void writeElementName(char *field, std::size_t size, const char *base, int number);

// Stores a Qt string as 8-bit text, cut to size-1 characters and always terminated.
void setDosName(char *field, std::size_t size, const QString &text);

// The next element number: increments the project's counter lastId and returns the new value.
// The counter never passes readIdLimit: at the top it gives the smallest id no element has, so
// that a new element never gets a negative or a duplicate id.
int nextElementId();
// The same number for a record whose number the data file does not keep (a detail point): the
// counter the file stores (storedLastId) stays.
int nextTransientElementId();
class MEBA95_DATA;
// The largest element id of the project (-1 without elements); kept: only the ids the data
// file keeps (without those of detail points).
int largestElementId(const MEBA95_DATA &data, bool kept = false);
