/*
 * Defaults the special members of the key record out of line, so their code is emitted in this
 * translation unit.
 */
#include "RsaPublicKey.h"

RsaPublicKey::RsaPublicKey() = default;
RsaPublicKey::RsaPublicKey(const RsaPublicKey &other) = default;
RsaPublicKey::RsaPublicKey(RsaPublicKey &&other) noexcept = default;
RsaPublicKey &RsaPublicKey::operator=(const RsaPublicKey &other) = default;
RsaPublicKey &RsaPublicKey::operator=(RsaPublicKey &&other) noexcept = default;
RsaPublicKey::~RsaPublicKey() = default;
