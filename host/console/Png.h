#pragma once

#include <cstdint>
#include <span>
#include <string>

// Writes a whole screen of RGB pixels; throws std::runtime_error when it cannot.
void WriteScreenPng(const std::string& path, std::span<const std::uint32_t> pixels);
