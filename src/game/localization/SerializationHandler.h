// JSON text to and from objects, with nlohmann-json's default settings. Every
// error, whether from the conversion pipeline or from the JSON reader or
// writer, is logged and turns into an empty result.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace game::SerializationHandler {

// A text-to-text step applied to the JSON text: before parsing, after writing.
using ConversionPipeline = std::function<std::string(std::string)>;

// T needs a from_json overload (or nlohmann's built-in support).
template <typename T>
std::optional<T> DeserializeObject(std::string_view jsonString,
                                   const ConversionPipeline& conversionPipeline = {}) {
  try {
    std::string text(jsonString);
    if (conversionPipeline) text = conversionPipeline(std::move(text));
    return nlohmann::json::parse(text).template get<T>();
  } catch (const std::exception& e) {
    engine::LogError(std::string("json: cannot read: ") + e.what());
  } catch (...) {
    engine::LogError("json: cannot read: unknown error");
  }
  return std::nullopt;
}

template <typename T>
std::optional<std::string> SerializeObject(const T& serializableObject,
                                           const ConversionPipeline& conversionPipeline = {}) {
  try {
    std::string text = nlohmann::json(serializableObject).dump();
    if (conversionPipeline) text = conversionPipeline(std::move(text));
    return text;
  } catch (const std::exception& e) {
    engine::LogError(std::string("json: cannot write: ") + e.what());
  } catch (...) {
    engine::LogError("json: cannot write: unknown error");
  }
  return std::nullopt;
}

}  // namespace game::SerializationHandler
