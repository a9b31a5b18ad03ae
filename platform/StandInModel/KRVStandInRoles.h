#pragma once

// The relation roles of the stand-in model. The scene builder links objects both ways, so
// every navigation the library does (set to annotations, annotation to set, view to elements,
// element to views, ...) is a lookup.
namespace KRVStandInRole {
inline constexpr const char* Parent = "Parent";              // tree: the object a path names above
inline constexpr const char* Children = "Children";          // tree: the objects a path names below
inline constexpr const char* Sets = "Sets";                  // part/product -> its annotation sets
inline constexpr const char* Owner = "Owner";                // set -> its part/product
inline constexpr const char* Annotations = "Annotations";    // set, capture, TTRS -> annotations
inline constexpr const char* Geometries = "Geometries";      // set, capture, TTRS -> geometries
inline constexpr const char* Views = "Views";                // set, capture, element -> views
inline constexpr const char* Captures = "Captures";          // set, view, element -> captures
inline constexpr const char* SubCaptures = "SubCaptures";    // capture -> sub-captures
inline constexpr const char* Elements = "Elements";          // view -> its elements
inline constexpr const char* Set = "Set";                    // annotation, view, capture -> set
inline constexpr const char* Notes = "Notes";                // set -> notes (note -> set: Set)
inline constexpr const char* InSets = "InSets";              // annotation -> every set holding it
inline constexpr const char* ActiveView = "ActiveView";      // set, capture -> active view
inline constexpr const char* Camera = "Camera";              // capture -> camera
inline constexpr const char* TTRS = "TTRS";                  // annotation, geometry -> TTRS
inline constexpr const char* PLMObject = "PLMObject";        // linkable object -> PLM object
inline constexpr const char* Objects = "Objects";            // DMU validation owner -> objects
inline constexpr const char* TooltipItems = "TooltipItems";  // item provider -> tooltip items
inline constexpr const char* AssociatedViews = "AssociatedViews";  // extraction -> its views
inline constexpr const char* MappedView = "MappedView";  // view -> what TPS component 45 maps it to
inline constexpr const char* Sketches = "Sketches";      // capture -> annotation sketches
inline constexpr const char* Sketch = "Sketch";          // view -> its annotation sketch
inline constexpr const char* Representation = "Representation";  // light view -> what draws it
inline constexpr const char* Document = "Document";              // linkable object -> its document
inline constexpr const char* RepReference = "RepReference";      // rep. occurrence -> its reference
inline constexpr const char* GroupMembers = "GroupMembers";      // annotation -> its group's others
inline constexpr const char* Members = "Members";  // result container -> its light objects
inline constexpr const char* ResultContainer = "ResultContainer";  // light object -> container
inline constexpr const char* PathObject = "PathObject";            // geometry -> the path object it
                                                                   // was reached through

// The product context of a light capture.
inline constexpr const char* Reference = "Reference";          // occurrence, instance -> reference
inline constexpr const char* Instance = "Instance";            // occurrence -> its instance
inline constexpr const char* Occurrences = "Occurrences";      // instance -> its occurrences
inline constexpr const char* PLMComponents = "PLMComponents";  // instance -> what designates it
inline constexpr const char* RootReference = "RootReference";  // descriptor -> root reference
inline constexpr const char* Instances = "Instances";          // descriptor -> instance chain
inline constexpr const char* LinkedObjects = "LinkedObjects";  // capture -> mode 2 objects
inline constexpr const char* LinkedComponents = "LinkedComponents";      // capture -> components
inline constexpr const char* FavoriteDescriptor = "FavoriteDescriptor";  // capture -> descriptor
inline constexpr const char* FavoriteInstance = "FavoriteInstance";      // capture -> instance
inline constexpr const char* KeptObjects = "KeptObjects";  // capture -> rep. instances kept
inline constexpr const char* KeptPaths = "KeptPaths";      // capture -> paths of kept occurrences

// What cross-highlighting follows from an annotation, a TTRS or a geometry.
inline constexpr const char* RepresentedTTRS = "RepresentedTTRS";    // TTRS or object -> TTRS
inline constexpr const char* RepresentingTTRS = "RepresentingTTRS";  // TTRS -> TTRS (+ ".<kind>")
inline constexpr const char* RestrictedAreas = "RestrictedAreas";    // TTRS -> restricted areas
inline constexpr const char* ConstructedRGE = "ConstructedRGE";      // TTRS -> constructed RGE
inline constexpr const char* ExactGeometries = "ExactGeometries";    // light TTRS -> geometry
inline constexpr const char* SupportFeature = "SupportFeature";      // RGE -> feature
inline constexpr const char* Proxy = "Proxy";                        // geometry -> assembly proxy
inline constexpr const char* LinkedLight = "LinkedLight";            // object -> light annotations
inline constexpr const char* LinkedLightTTRS = "LinkedLightTTRS";    // object -> light TTRS
inline constexpr const char* Imports = "Imports";  // object -> the imports it is selected in
inline constexpr const char* SubNodeComponents = "SubNodeComponents";  // sub-node -> components
inline constexpr const char* Associations = "Associations";      // object -> associated objects
inline constexpr const char* AssociatedView = "AssociatedView";  // capture -> its view
inline constexpr const char* Descendants = "Descendants";        // specification object -> children
inline constexpr const char* ImportObjects = "ImportObjects";    // import -> objects
inline constexpr const char* TreeFeatures = "TreeFeatures";      // annotation -> features
inline constexpr const char* HighlightContent = "HighlightContent";    // annotation -> paths
inline constexpr const char* Targets = "Targets";                      // target owner -> items
inline constexpr const char* FrameAnnotations = "FrameAnnotations";    // reference frame -> datums
inline constexpr const char* FrameTTRS = "FrameTTRS";                  // reference frame -> TTRS
inline constexpr const char* TargetTTRS = "TargetTTRS";                // datum target -> TTRS
inline constexpr const char* TargetOwner = "TargetOwner";              // datum target -> owner
inline constexpr const char* LinkedSpec = "LinkedSpec";                // annotation -> annotation
inline constexpr const char* RelatedList = "RelatedList";              // annotation -> annotations
inline constexpr const char* RelatedList2 = "RelatedList2";            // annotation -> annotations
inline constexpr const char* AssociatedText = "AssociatedText";        // annotation -> text
inline constexpr const char* PointedAnnotation = "PointedAnnotation";  // text -> annotation
inline constexpr const char* SpecialTextObjects = "SpecialTextObjects";  // special text -> objects
inline constexpr const char* LightSpecialText = "LightSpecialText";  // light annotation -> objects
inline constexpr const char* UserDefinedTTRS = "UserDefinedTTRS";    // dimension -> TTRS
inline constexpr const char* VisuElements = "VisuElements";          // dimension visu -> elements
inline constexpr const char* RelatedObject = "RelatedObject";  // datum target -> its drawn object
inline constexpr const char* LinkedTPS = "LinkedTPS";  // geometric cell -> annotations linked to it
inline constexpr const char* Cells = "Cells";  // tessellated document -> its cells ("CellId")
inline constexpr const char* DimVisuOf = "DimVisuOf";                // dimension visu -> annotation
inline constexpr const char* AttrValues = "AttrValues";              // object -> attribute values
inline constexpr const char* ReferenceProduct = "ReferenceProduct";  // light set -> product
inline constexpr const char* CrossHighlight = "CrossHighlight";      // object -> paths (managers)
inline constexpr const char* ProxyTarget = "ProxyTarget";            // assembly proxy -> target
inline constexpr const char* ProxyOccurrence = "ProxyOccurrence";    // assembly proxy -> occurrence
inline constexpr const char* SurfaceFeatures = "SurfaceFeatures";  // surface -> features behind it
// An attribute "<name>" of a specification object holds the objects of the role "Attr.<name>";
// its value tests read the values "Attr.<name>.Valuated" and "Attr.<name>.Set" (1 by default
// when it holds an object).
inline constexpr const char* AttrPrefix = "Attr.";
}  // namespace KRVStandInRole
