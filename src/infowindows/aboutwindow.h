#pragma once
namespace zv {
class AboutWindow {};
}  // namespace zv
