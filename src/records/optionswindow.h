#pragma once
namespace zv {
class OptionsWindow {};
}  // namespace zv
