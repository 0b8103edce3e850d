#pragma once

// The languages the program offers, by the code its Language menu stores,
// for the tests that walk the window in each of them.
namespace Languages {
enum Code { Chinese = 0, English = 1, Portuguese = 2, Spanish = 3, French = 4, Japanese = 5, German = 6, Italian = 7 };

// Stores the language as the Language menu does and loads its catalogues.
void choose(int code);

// One data row "code" per language, named in English; the source language
// (Chinese) only when asked for.
void addRows(bool withSource);
} // namespace Languages
