#pragma once

#include <QString>

// The program names its fonts by their Windows families ("微软雅黑",
// "Microsoft YaHei UI"). Where such a family is not installed, it is mapped
// to the installed fonts that cover Simplified Chinese, sans-serif first, so
// the names stay as they are and the texts still render.
class FontFallback
{
public:
    static void substitute(const QString &family);
};
