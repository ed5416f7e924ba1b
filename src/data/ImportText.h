#pragma once

#include <QByteArray>
#include <QString>

namespace tallyvault {

// A collection file's text as an import reads it.
struct ImportText {
    bool ok = false;
    QString text;
    QString error; // the file cannot be used: nothing is imported
    QString warning; // read, but the user should look (a file mixing two encodings)
};

// UTF-16 with a byte-order mark; UTF-8 with or without one; Windows-1252 otherwise. A file
// whose lines mix UTF-8 and Windows-1252 is read line by line, each in its own, with a warning
// naming the Windows-1252 lines. NUL bytes or many control bytes mean it is no text file.
ImportText decodeImportBytes(const QByteArray& bytes);

} // namespace tallyvault
