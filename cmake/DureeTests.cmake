# Every test has a time limit, so that a test that hangs fails instead of holding the whole run.
# Limits are given in seconds for the normal build, generous for a busy two-core machine; the
# sanitizer build runs several times slower and gets that many times more.
if(PLIO_SANITIZE)
  set(PLIO_LENTEUR_TESTS 5)
else()
  set(PLIO_LENTEUR_TESTS 1)
endif()

# The limit of a test given its limit in the normal build.
function(plio_duree_test variable secondes)
  math(EXPR limite "${secondes} * ${PLIO_LENTEUR_TESTS}")
  set(${variable} ${limite} PARENT_SCOPE)
endfunction()

# plio_limite_tests(SECONDS TEST...): the limit of tests added with add_test.
function(plio_limite_tests secondes)
  plio_duree_test(limite ${secondes})
  set_tests_properties(${ARGN} PROPERTIES TIMEOUT ${limite})
endfunction()
