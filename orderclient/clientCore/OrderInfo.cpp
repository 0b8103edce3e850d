/*
 * Defaults the special members of the order record out of line, so their code is emitted in this
 * translation unit.
 */
#include "OrderInfo.h"

OrderInfo::OrderInfo() = default;
OrderInfo::OrderInfo(const OrderInfo &other) = default;
OrderInfo::OrderInfo(OrderInfo &&other) noexcept = default;
OrderInfo &OrderInfo::operator=(const OrderInfo &other) = default;
OrderInfo &OrderInfo::operator=(OrderInfo &&other) noexcept = default;
OrderInfo::~OrderInfo() = default;
