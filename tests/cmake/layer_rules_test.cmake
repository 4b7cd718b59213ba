# Which library may link which: run with -DZARIRIZ_SOURCE=<source root> -P.
include(${ZARIRIZ_SOURCE}/cmake/ZarIrizLayers.cmake)

set(failures 0)
function(expect folder linked expected)
  zaririz_layer_link_allowed("${folder}" "${linked}" allowed)
  if(NOT allowed STREQUAL expected)
    message(SEND_ERROR "${folder} linking ${linked}: expected ${expected}, got ${allowed}")
  endif()
endfunction()

# Downward links.
expect(core platform TRUE)
expect(geometry core TRUE)
expect(views geometry TRUE)
expect(analyses/roll mainwindow TRUE)
expect(geometry/forms core/forms TRUE)
expect(core/forms platform/qt TRUE)
# A folder's forms link the folder; the folder never links its forms.
expect(geometry/forms geometry TRUE)
expect(geometry geometry/forms FALSE)
expect(analyses/roll/forms analyses/roll TRUE)
# A room of a folder (the reports under tables/) links the folder; the folder never links the room.
expect(tables/reports tables TRUE)
expect(tables/reports/forms tables/reports TRUE)
expect(tables tables/reports FALSE)
# Upward links, and links across one layer's folders.
expect(geometry views FALSE)
expect(core/forms views FALSE)
expect(core geometry/forms FALSE)
expect(body jigs FALSE)
expect(tables dataanalysis FALSE)
expect(analyses/roll analyses/steering FALSE)
# The program, tests, fuzz targets and benchmarks stand outside the layers.
expect(app mainwindow TRUE)
expect(tests/support platform/qt TRUE)
