# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a text marked in the code is missing from the catalogue, or the catalogue holds one
# no longer marked: lupdate, run on a copy, must leave the copy as it is.
#   cmake -DLUPDATE=… -DCATALOGUE=…/dravelin_en.ts -DCOPY=… "-DARGUMENTS=a|b|…" -P check_catalogue.cmake
# ARGUMENTS are separated by "|", which a test command passes whole.
string(REPLACE "|" ";" ARGUMENTS "${ARGUMENTS}")
file(COPY_FILE ${CATALOGUE} ${COPY})
execute_process(COMMAND ${LUPDATE} ${ARGUMENTS} -ts ${COPY}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE complaints)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}): ${complaints}")
endif()
file(READ ${CATALOGUE} before)
file(READ ${COPY} after)
if(NOT before STREQUAL after)
  execute_process(COMMAND diff -u ${CATALOGUE} ${COPY})
  message(FATAL_ERROR "The catalogue is not up to date with the marked texts: build the "
    "update_translations target and give the new texts their English")
endif()
