#pragma once

#include "text/TextParam.h"

#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

// The variable-text part elements inside the "param" element of a text, a
// barcode and a 2D code: "textList", "serialList", "randList", "dateList",
// "fileread", "netlist" and, for texts only, "customfile". Each element
// holds "len" and then its entries as attributes named with the entry's
// running number ("index0", "value0", "index1", ...); maps are written in
// key order with the key in "index%1".
class VarTextXml
{
public:
    // Where "filePath%1" goes among a "fileread" entry's attributes: the
    // barcode writes it before "cycle%1", the others last. Reading is by
    // name, so only writing differs.
    enum class FilePathPlace { Last, BeforeCycle };

    struct WriteOptions
    {
        FilePathPlace filePathPlace = FilePathPlace::Last;
        bool customFile = false; // write "customfile" (texts only)
    };

    // What reading the parts changes on the shape besides its record.
    struct ReadState
    {
        int netCount = 0;       // network entries read, over all "netlist" elements
        bool serialRead = false;
        int serialCounter = 0;  // "cur_time" of the last serial entry read
    };

    static void writeParts(QXmlStreamWriter *xml, const s_varTextData &data, const WriteOptions &options);

    // Reads the part element the stream stands on into data and leaves the
    // stream on its end. False, with nothing read, for an element of another
    // name ("customfile" counts only with readCustomFile). Entries are added:
    // the reader is meant for a new shape's empty lists. A "len" beyond the
    // entries the element holds is cut to them.
    static bool readPart(QXmlStreamReader *xml, s_varTextData &data, ReadState &state, bool readCustomFile);

    // "txts" in the per-user application-data folder: custom-file paths are
    // stored relative to it.
    static QString customFileFolder();
    // The stored form of a custom-file path: "/" and the path inside the
    // folder; a path elsewhere keeps only "/" and its file name.
    static QString storedCustomPath(const QString &path, const QString &folder);
    // The stored form read back under the folder. A stored path that climbs
    // out of the folder ("/../x") is taken as its file name in the folder.
    static QString loadedCustomPath(const QString &stored, const QString &folder);
};
