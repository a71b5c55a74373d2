# SPDX-License-Identifier: GPL-3.0-or-later
# The version comes from project(VERSION) alone. Everything that shows it reads what is set here:
# both programs through the generated header dravelin/version.h (target Dravelin::version), the
# Windows version record, the AppStream release, the Debian changelog and the package.

# The day the version named in project() was released, ISO 8601.
set(DRAVELIN_RELEASE_DATE 2006-04-01)

# The numeric form of the Windows version record: four 16-bit numbers. "1.00" gives the
# components 1 and "00"; they are written as plain decimals (a leading zero would read as octal
# in a resource script) and the missing ones as 0, so 1.00 becomes 1,0,0,0.
set(version_numbers "")
foreach(component MAJOR MINOR PATCH TWEAK)
  set(number "${PROJECT_VERSION_${component}}")
  if(number STREQUAL "")
    set(number 0)
  endif()
  math(EXPR number "${number}")
  if(number GREATER 65535)
    message(FATAL_ERROR "Version component ${component} of ${PROJECT_VERSION} is above 65535, "
      "more than the Windows version record holds.")
  endif()
  list(APPEND version_numbers ${number})
endforeach()
list(JOIN version_numbers "," DRAVELIN_VERSION_RC)

set(DRAVELIN_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in
  ${DRAVELIN_GENERATED_DIR}/dravelin/version.h @ONLY)
add_library(dravelin_version INTERFACE)
add_library(Dravelin::version ALIAS dravelin_version)
target_include_directories(dravelin_version INTERFACE ${DRAVELIN_GENERATED_DIR})
