#include "KRVTPSFilter.h"

#include <cstdio>
#include <new>

#include "KRVComponentBase.h"
#include "KRVIAlias.h"
#include "KRVIMBXNameServices.h"
#include "KRVIMBXServices.h"
#include "KRVINavigateObject.h"
#include "KRVITPS.h"
#include "KRVITPSUIServices.h"
#include "KRVMsgCatalog.h"

const KRVString KeyTypeAll("TypeAll");
const KRVString KeyTypeNone("TypeNone");
const KRVString KeyTypeType("TypeType");
const KRVString KeyTypeSType("TypeSType");
const KRVString KeyTypeValue("TypeValue");
const KRVString KeyTypeDefTole("TypeDefTole");
const KRVString KeyTypeFeat("TypeFeat");
const KRVString KeyTypeView("TypeView");
const KRVString KeyTypeCapture("TypeCapture");

KRVRawCollPV* KRVTPSFilter::LISTE_DE_FILTRES = nullptr;
KRVRawCollPV* KRVTPSFilter::LISTE_DE_FILTRES_COURANT = nullptr;
int KRVTPSFilter::NB_DE_FILTRES_TOTAL = 0;

namespace {

const char* const kCatalog = "KRVTPSWndFilter";

KRVUnicodeString Message(const char* key) {
  return KRVMsgCatalog::BuildMessage(kCatalog, key);
}

// The message key of the choices described by their catalog text.
const char* MessageKey(KRVTPSFilterChoice choice) {
  switch (choice) {
    case ChoiceAll:
      return "_FrameGlobal._EditorCurrentFilter.Tous";
    case ChoiceNone:
      return "_FrameGlobal._EditorCurrentFilter.Aucun";
    case ChoiceType:
      return "_FrameGlobal._EditorCurrentFilter.Type";
    case ChoiceSType:
      return "_FrameGlobal._EditorCurrentFilter.Supertype";
    case ChoiceValue:
      return "_FrameGlobal._EditorCurrentFilter.Valeur";
    case ChoiceDefTole:
      return "_FrameGlobal._EditorCurrentFilter.DTole";
    default:
      return nullptr;
  }
}

// The alias of an object, or null when it has none.
bool AliasOf(KRVBaseUnknown* object, KRVUnicodeString& alias) {
  KRVIAlias_var named(object);
  return named && SUCCEEDED(named->GetAlias(alias));
}

// A non-annotation feature: its alias, else its first navigation identifier, else nothing.
KRVUnicodeString DescribeObject(KRVBaseUnknown* object) {
  KRVUnicodeString text;
  if (AliasOf(object, text)) return text;
  KRVINavigateObject_var navigate(object);
  KRVListValKRVUnicodeString names;
  if (navigate && SUCCEEDED(navigate->GetIdentificators(names)) && names.Size() > 0)
    return names[1];
  return KRVUnicodeString();
}

// An annotation: the alias of its TTRS and " -> " when it rests on one, then its type name.
KRVUnicodeString DescribeAnnotation(KRVITPS* annotation, KRVIMBXNameServices* names) {
  KRVUnicodeString text;
  KRVITTRS_var ttrs;
  if (SUCCEEDED(annotation->GetTTRS(ttrs.GetAddress())) && ttrs) {
    KRVUnicodeString alias;
    AliasOf(ttrs, alias);
    text.Append(alias).Append(" -> ");
  }
  KRVUnicodeString type;
  if (names && SUCCEEDED(names->GetTypeName(annotation, type))) text.Append(type);
  return text;
}

KRVUnicodeString Format(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return KRVUnicodeString(buffer);
}

}  // namespace

KRVTPSFilter::KRVTPSFilter(const KRVTPSFilterChoice& choice, const KRVUnicodeString& detail,
                           const double& value, KRVListValKRVBaseUnknown_var features,
                           const int& group, unsigned int* color, const int& mode)
    : _Choice(choice),
      _Value(0.0),
      _Group(0),
      _Mode(0),
      _Red(NoColor),
      _Green(NoColor),
      _Blue(NoColor),
      _LengthValue(0.0),
      _AngleValue(0.0),
      _piNameServices(nullptr),
      _piSetServices(nullptr),
      _piUIServ(nullptr) {
  AcquireComponents();
  Register();
  _Detail = detail;
  _Value = _LengthValue = _AngleValue = value;
  KRVIMBXServices* services = nullptr;
  if (SUCCEEDED(KRVMBXInstantiateComponentBase(KRVMBXServicesComponent, &services)) && services) {
    double angle = 0.0;
    services->ConvertToleranceValues(_LengthValue, angle);
    services->Release();
  }
  _Features = std::move(features);
  _Group = group;
  _Mode = mode;
  if (color) {
    _Red = color[0];
    _Green = color[1];
    _Blue = color[2];
  }
}

KRVTPSFilter::KRVTPSFilter(KRVTPSFilter* source)
    : _Choice(ChoiceNone),
      _Value(0.0),
      _Group(0),
      _Mode(0),
      _Red(NoColor),
      _Green(NoColor),
      _Blue(NoColor),
      _LengthValue(0.0),
      _AngleValue(0.0),
      _piNameServices(nullptr),
      _piSetServices(nullptr),
      _piUIServ(nullptr) {
  if (!source) return;
  AcquireComponents();
  Register();
  *this = *source;
}

KRVTPSFilter::KRVTPSFilter(const KRVTPSFilter& other) : KRVTPSFilter(nullptr) {
  AcquireComponents();
  Register();
  *this = other;
}

KRVTPSFilter& KRVTPSFilter::operator=(const KRVTPSFilter& other) {
  if (this == &other) return *this;
  _Choice = other._Choice;
  _Detail = other._Detail;
  _Value = other._Value;
  _LengthValue = other._LengthValue;
  _AngleValue = other._AngleValue;
  _Features = other._Features;
  _Group = other._Group;
  _Mode = other._Mode;
  _Red = other._Red;
  _Green = other._Green;
  _Blue = other._Blue;
  return *this;
}

KRVTPSFilter::~KRVTPSFilter() {
  if (_piNameServices) _piNameServices->Release();
  // No registry after DeleteAllFilters, after an editor took the lists away, or when it could
  // not be allocated: there is nothing to leave.
  if (LISTE_DE_FILTRES && !_Name.IsNull()) {
    for (int i = LISTE_DE_FILTRES->Size(); i >= 1; --i) {
      const auto* entry = static_cast<const KRVTPSFilter*>((*LISTE_DE_FILTRES)[i]);
      if (entry && entry->_Name == _Name) {
        LISTE_DE_FILTRES->RemovePosition(i);
        break;
      }
    }
  }
  if (_piSetServices) _piSetServices->Release();
  if (_piUIServ) _piUIServ->Release();
}

void KRVTPSFilter::AcquireComponents() {
  KRVMBXInstantiateComponentBase(KRVMBXCurrentObjectComponent, &_piSetServices);
  KRVMBXInstantiateComponentBase(KRVMBXTypeNamesComponent, &_piNameServices);
  KRVTPSInstantiateComponentBase(KRVTPSUIServicesComponent, &_piUIServ);
}

void KRVTPSFilter::Register() {
  ++NB_DE_FILTRES_TOTAL;
  char name[32];
  std::snprintf(name, sizeof name, "filtre.%d", NB_DE_FILTRES_TOTAL);
  _Name = KRVUnicodeString(name);
  try {
    if (!LISTE_DE_FILTRES) LISTE_DE_FILTRES = new KRVRawCollPV;
    LISTE_DE_FILTRES->Append(this);
  } catch (const std::bad_alloc&) {
    // Not registered; a registry that could not be made stays null.
  }
}

int KRVTPSFilter::operator==(const KRVTPSFilter& other) const {
  if (_Choice != other._Choice || _Choice > ChoiceFeat) return 0;
  switch (_Choice) {
    case ChoiceType:
    case ChoiceSType:
      return _Detail == other._Detail ? 1 : 0;
    case ChoiceValue:
      return _Value == other._Value && _Detail == other._Detail ? 1 : 0;
    case ChoiceFeat: {
      if (_Features.Size() != other._Features.Size()) return 0;
      for (int i = _Features.Size(); i >= 1; --i) {
        KRVBaseUnknown* mine = _Features[i].get();
        KRVBaseUnknown* theirs = other._Features[i].get();
        if (!mine || !theirs) {
          if (mine != theirs) return 0;
        } else if (mine->GetImpl() != theirs->GetImpl()) {
          return 0;
        }
      }
      return 1;
    }
    default:
      return 1;
  }
}

void KRVTPSFilter::DeleteAllFilters() {
  if (LISTE_DE_FILTRES) {
    const KRVRawCollPV registered = *LISTE_DE_FILTRES;
    for (int i = registered.Size(); i >= 1; --i) delete static_cast<KRVTPSFilter*>(registered[i]);
    delete LISTE_DE_FILTRES;
    LISTE_DE_FILTRES = nullptr;
  }
  if (LISTE_DE_FILTRES_COURANT) {
    delete LISTE_DE_FILTRES_COURANT;
    LISTE_DE_FILTRES_COURANT = nullptr;
  }
  // The committed chain holds registered filters only: they are gone.
  KRVIMBXNameServices* names = nullptr;
  if (SUCCEEDED(KRVMBXInstantiateComponentBase(KRVMBXTypeNamesComponent, &names)) && names) {
    KRVRawCollPV* committed = nullptr;
    if (SUCCEEDED(names->GetFilterList(&committed)) && committed) committed->RemoveAll();
    names->Release();
  }
}

void KRVTPSFilter::DumpFilters() {
  if (!LISTE_DE_FILTRES) LISTE_DE_FILTRES = new (std::nothrow) KRVRawCollPV;
}

KRVUnicodeString KRVTPSFilter::GetAssociatedMessage() {
  KRVUnicodeString text;
  switch (_Choice) {
    case ChoiceAll:
    case ChoiceNone:
    case ChoiceDefTole:
      return Message(MessageKey(_Choice));
    case ChoiceType:
    case ChoiceSType:
      return Message(MessageKey(_Choice)).Append(" ").Append(_Detail);
    case ChoiceValue:
      // The value as given: _Value holds what the last evaluation converted it to.
      return Message(MessageKey(_Choice))
          .Append(" ")
          .Append(_Detail)
          .Append(" ")
          .Append(Format("%f", _AngleValue));
    case ChoiceFeat: {
      const int count = _Features.Size();
      if (count > 1) {
        char number[16];
        std::snprintf(number, sizeof number, "%d", count);
        return Message("MultiSelection").Append(" : ").Append(number);
      }
      if (count == 0 || !_Features[1]) return text;
      KRVITPS_var annotation(_Features[1].get());
      return annotation ? DescribeAnnotation(annotation, _piNameServices)
                        : DescribeObject(_Features[1]);
    }
    case ChoiceView:
    case ChoiceCapture:
      return _Detail;
    default:
      return text;
  }
}

HRESULT KRVTPSFilter::GetFilterGroup(int* group) {
  if (!group) return E_FAIL;
  *group = _Group;
  return S_OK;
}

HRESULT KRVTPSFilter::GetFilterMode(int& mode) {
  mode = _Mode;
  return S_OK;
}

HRESULT KRVTPSFilter::GetRelatedColor(unsigned int* red, unsigned int* green, unsigned int* blue) {
  if (!red || !green || !blue) return E_FAIL;
  if (_Red == NoColor || _Green == NoColor || _Blue == NoColor) return E_FAIL;
  *red = _Red;
  *green = _Green;
  *blue = _Blue;
  return S_OK;
}
