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
inline constexpr const char* Document = "Document";      // linkable object -> its document
inline constexpr const char* RepReference = "RepReference";  // rep. occurrence -> its reference
inline constexpr const char* GroupMembers = "GroupMembers";  // annotation -> its group's others
inline constexpr const char* PathObject = "PathObject";      // geometry -> the path object it
                                                             // was reached through
}  // namespace KRVStandInRole
