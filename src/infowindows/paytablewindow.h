#pragma once
namespace zv {
class PaytableWindow {};
}  // namespace zv
