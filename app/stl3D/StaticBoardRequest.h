#pragma once

class ComNetwork;

// How a 3D page asks a "VK-A" board for a run before it generates: the
// request goes on record with the connection panel (which hands such a
// board only data of the latest kind asked for) and the board is told what
// comes. A "VK-B" board needs neither; it is started after its transfer.
namespace StaticBoardRequest {
// Mark request and "$SM=0,0\n".
void announceMark(ComNetwork *link);
// Preview request and "$SF=0,0\n".
void announcePreview(ComNetwork *link);
} // namespace StaticBoardRequest
