#include "Include/Tinted.inc"
