# Runs a program and compares its standard output with a golden file.
# -DPROGRAM=... -DARGS=a;b;c -DGOLDEN=... -DACTUAL=... (where a differing output is left)
execute_process(COMMAND ${PROGRAM} ${ARGS}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed (${rc}): ${err}")
endif()
file(READ ${GOLDEN} expected)
if(NOT out STREQUAL expected)
  file(WRITE ${ACTUAL} "${out}")
  message(FATAL_ERROR "Output differs from ${GOLDEN}; it is in ${ACTUAL}")
endif()
