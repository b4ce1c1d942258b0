# RDKit has no CMake package file here: Debian's librdkit-dev ships headers and shared
# libraries only, the static MinGW-w64 prefix headers and archives only.
# Defines RDKit::RDKit, an interface target over the libraries the chemistry layer uses.
find_path(RDKit_INCLUDE_DIR GraphMol/GraphMol.h PATH_SUFFIXES rdkit)

# In the order a static link needs, each library before those it calls. The libraries of
# _rdkit_static_only are reached only through the others, which, shared, bring them.
set(_rdkit_components
  CIPLabeler Descriptors FileParsers Depictor ChemTransforms PartialCharges Subgraphs
  SubstructMatch GenericGroups MolTransforms EigenSolvers SmilesParse GraphMol
  RDGeometryLib DataStructs RDGeneral)
set(_rdkit_static_only ChemTransforms PartialCharges Subgraphs GenericGroups EigenSolvers
  DataStructs)

find_library(RDKit_GraphMol_LIBRARY NAMES RDKitGraphMol)
set(RDKit_STATIC FALSE)
if(RDKit_GraphMol_LIBRARY MATCHES "\\.a$")
  set(RDKit_STATIC TRUE)
endif()

set(RDKit_LIBRARIES)
set(_rdkit_missing)
foreach(_c IN LISTS _rdkit_components)
  if(NOT RDKit_STATIC AND _c IN_LIST _rdkit_static_only)
    continue()
  endif()
  find_library(RDKit_${_c}_LIBRARY NAMES RDKit${_c})
  if(RDKit_${_c}_LIBRARY)
    list(APPEND RDKit_LIBRARIES ${RDKit_${_c}_LIBRARY})
  else()
    list(APPEND _rdkit_missing RDKit${_c})
  endif()
endforeach()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(RDKit
  REQUIRED_VARS RDKit_INCLUDE_DIR RDKit_GraphMol_LIBRARY RDKit_SmilesParse_LIBRARY
  REASON_FAILURE_MESSAGE "missing: ${_rdkit_missing}")

if(RDKit_FOUND AND NOT TARGET RDKit::RDKit)
  add_library(RDKit::RDKit INTERFACE IMPORTED)
  # RDKit's classes change their layout with these: the users must see the headers as
  # the libraries were built (both Debian's and the static prefix are thread-safe SSS).
  set_target_properties(RDKit::RDKit PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${RDKit_INCLUDE_DIR}"
    INTERFACE_COMPILE_DEFINITIONS
      "RDK_64BIT_BUILD;RDK_BUILD_THREADSAFE_SSS;BOOST_SYSTEM_NO_DEPRECATED")
  set_target_properties(RDKit::RDKit PROPERTIES INTERFACE_LINK_LIBRARIES "${RDKit_LIBRARIES}")
endif()
