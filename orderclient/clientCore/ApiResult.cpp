/*
 * Defines ApiResult's special members out of line, so that their code lives in the library.
 */
#include "ApiResult.h"

ApiResult::ApiResult() = default;
ApiResult::ApiResult(const ApiResult &other) = default;
ApiResult::ApiResult(ApiResult &&other) noexcept = default;
ApiResult &ApiResult::operator=(const ApiResult &other) = default;
ApiResult &ApiResult::operator=(ApiResult &&other) noexcept = default;
ApiResult::~ApiResult() = default;
