#pragma once

#include <string>
#include <vector>

#include "KRVCommandHeader.h"

// The host's contextual help: the header "KRVContextualHelpCommand", whose command opens the
// address given as the header's text argument (a page of the documentation, a web address, a
// file). The stand-in opens nothing: it records each address it was asked to open, in order,
// and journals it ("OpenHelp", identifier, address). Starting it with an empty argument opens
// nothing and answers S_FALSE.
class KRV_PLATFORM_API KRVContextualHelpHeader : public KRVCommandHeader {
 public:
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  static constexpr const char* HeaderId = "KRVContextualHelpCommand";

  KRVContextualHelpHeader();

  HRESULT StartCommand() override;

  // What the help opened since the last ClearOpened, across headers.
  static const std::vector<std::string>& Opened();
  static void ClearOpened();
};
