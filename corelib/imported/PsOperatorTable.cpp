/*
 * Keeps the operand counts as constant groups and flattens them into one hash from name to count.
 * psOperatorArity builds that hash at its first call and hands out the same one from then on; the
 * interpreter's OperatorLookup derives its byte-keyed index from it.
 */
#include "imported/PsOperatorTable.h"

#include <initializer_list>

namespace {

struct ArityGroup
{
    int arity;
    // An initializer_list only refers to its elements. Those of kGroups live as long as kGroups,
    // which is initialised in place at namespace scope.
    std::initializer_list<const char *> names;
};

// PDF content operators, Illustrator's path operators and the PostScript
// language operators a drawing commonly carries, grouped by operand count.
const ArityGroup kGroups[] = {
    {0, {"h", "S", "s", "f", "F", "f*", "B", "B*", "b", "b*", "n", "W", "W*", "q", "Q", "BT", "ET", "T*",
         "EMC", "closepath", "stroke", "fill", "eofill", "newpath", "gsave", "grestore", "currentmatrix", "clip",
         "eoclip", "strokepath", "pathbbox", "currentpoint", "flattenpath", "currentgstate", "showpage", "dup",
         "pop", "exch", "clear", "count", "mark", "cleartomark", "counttomark", "exit", "stop", "end",
         "currentdict", "save", "true", "false", "null", "quit", "version", "currentpacking"}},
    {1, {"w", "J", "j", "M", "ri", "i", "gs", "g", "G", "sc", "SC", "scn", "SCN", "cs", "CS", "sh", "Tj", "TJ",
         "Tc", "Tw", "Tz", "TL", "Tr", "Ts", "Do", "MP", "BMC", "rotate", "setflat", "setlinewidth",
         "setlinecap", "setlinejoin", "setmiterlimit", "setgray", "setcolorspace", "setcolor", "setshade",
         "shfill", "findfont", "scalefont", "setfont", "selectfont", "show", "stringwidth", "setgstate",
         "setpagedevice", "copy", "index", "array", "aload", "astore", "neg", "abs", "round", "floor", "ceiling",
         "truncate", "sqrt", "sin", "cos", "ln", "log", "cvi", "cvr", "cvn", "cvs", "not", "loop", "stopped",
         "exec", "length", "where", "dict", "begin", "restore", "bind", "load", "run", "packedarray",
         "setpacking"}},
    {2, {"m", "l", "L", "d", "Tf", "Td", "TD", "DP", "BDC", "moveto", "lineto", "scale", "translate", "setdash",
         "setpattern", "charpath", "makefont", "roll", "add", "sub", "mul", "div", "idiv", "mod", "atan", "exp",
         "eq", "ne", "gt", "ge", "lt", "le", "and", "or", "xor", "if", "forall", "repeat", "def", "get", "known",
         "store"}},
    {3, {"rg", "RG", "setrgbcolor", "sethsbcolor", "ifelse", "put", "getinterval"}},
    {4, {"v", "y", "re", "k", "K", "V", "Y", "setcmykcolor", "for", "putinterval"}},
    {6, {"c", "C", "cm", "curveto", "concat", "setmatrix"}},
};

} // namespace

// insert overwrites, so a name listed in two groups takes the count of the later one. A count
// above 6 would overrun the operand array in PathPainting::execute, and a new operator that should
// draw also needs an entry in effectOf.
PsOperatorTable buildPsOperatorTable()
{
    PsOperatorTable table;
    // Only a hint that avoids rehashing while filling; the hash grows past it if needed.
    table.reserve(200);
    for (const ArityGroup &group : kGroups) {
        for (const char *name : group.names)
            table.insert(QString::fromLatin1(name), group.arity);
    }
    return table;
}

const PsOperatorTable &psOperatorArity()
{
    // A function-local static: the compiler guards its one construction.
    static const PsOperatorTable table = buildPsOperatorTable();
    return table;
}
