#include "FacadeValues.h"

QString fontsRootPath;
