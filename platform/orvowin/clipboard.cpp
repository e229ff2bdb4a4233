// Clipboard for 8-bit texts (see clipboard.h).
#include "platform/orvowin/clipboard.h"

#include "platform/text/dostext.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

QClipboard *clipboard()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
               ? QGuiApplication::clipboard()
               : nullptr;
}

} // namespace

int KVTSetClipboardText(const char *text, int length)
{
    QClipboard *cb = clipboard();
    if (!cb || !text)
        return 0;
    std::string bytes = length < 0 ? std::string(text) : std::string(text, strnlen(text, size_t(length)));
    cb->setText(fromDosText(bytes.c_str()));
    return 1;
}

int KVTGetClipboardText(char *buffer, int size)
{
    if (!buffer || size < 1)
        return 0;
    buffer[0] = '\0';
    QClipboard *cb = clipboard();
    if (!cb)
        return 0;
    char *bytes = toDosText(cb->text());
    if (!bytes)
        return 0;
    size_t n = std::strlen(bytes);
    if (n > size_t(size - 1))
        n = size_t(size - 1);
    std::memcpy(buffer, bytes, n);
    buffer[n] = '\0';
    std::free(bytes);
    return int(n);
}
