#include "KRVHostError.h"

std::string KRVHostError::Format() const {
  std::string text = _File.empty() ? std::string("<input>") : _File;
  if (_Line > 0) text += ":" + std::to_string(_Line) + ":" + std::to_string(_Column);
  text += ": ";
  if (!_Pointer.empty()) text += "at " + _Pointer + ": ";
  return text + _Message;
}
