# The components are served from the program itself, so that any one of their calls can be made to fail.
target_link_libraries(faults_test PRIVATE companions companions_res)
# The sweep's rooms: the world, what the user was told, the journeys, the schedule of faults, the snapshot and
# the checks.
target_sources(faults_test PRIVATE
    "${CMAKE_CURRENT_LIST_DIR}/Checks.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/Journeys.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/Schedule.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/Snapshot.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/Told.cpp"
    "${CMAKE_CURRENT_LIST_DIR}/World.cpp")
# Its journeys' walks are shared out among processes, which each walk the good day first; the rest of the
# tests fit beside them.
set(tvqor_shares 8)
set(tvqor_share_cost 1000)
