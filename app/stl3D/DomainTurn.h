#pragma once

class Domain;

// One quarter turn of the 3D view's model about the axis the tool bar names
// (1 X, 2 Y, otherwise Z); a negative angle turns the other way.
void turnDomain(Domain &domain, int direction, int angle);
