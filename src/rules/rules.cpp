namespace zv::rules {}
